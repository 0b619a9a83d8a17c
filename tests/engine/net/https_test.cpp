/*
 * Starts a TLS server with a self-signed certificate on the loopback and checks that Http refuses
 * it. A client with verification turned off fetches the page first, which proves that the server
 * works and leaves the certificate as the reason for the refusal.
 */
#include <httplib.h>
#include <openssl/x509v3.h>

#include "engine/net/http.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr long kValidSeconds = 3600;

// A certificate for the loopback that nobody vouches for but itself.
struct SelfSigned {
  SelfSigned() : key(EVP_EC_gen("P-256")), cert(X509_new()) {
    // Versions count from zero: 2 means X.509 v3, which extensions need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), kValidSeconds);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // The name matches, so that trust is all the client can object to.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(cert, address, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(address);
    // Signing comes last because the signature covers all that was set above.
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }

  EVP_PKEY* key;
  X509* cert;
};

class HttpsTest : public EngineTest {
 protected:
  HttpsTest() : server(certificate.cert, certificate.key) {
    if (!server.is_valid()) throw std::runtime_error("the TLS server did not start");
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("secret", "text/plain");
    });
    port = server.bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("cannot listen on the loopback");
    // The port is bound before the thread starts, so it is known at once, and both throws come
    // while there is no thread to join. The wait below keeps a test from connecting, or the
    // destructor from stopping, too early.
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~HttpsTest() override {
    // Stopping makes listen_after_bind return; without it the join would not end.
    server.stop();
    thread.join();
  }

  // Declared before the server, which is built from its certificate and key and is destroyed
  // first.
  SelfSigned certificate;
  httplib::SSLServer server;
  int port = 0;
  std::thread thread;
};

TEST_F(HttpsTest, AServerWhoseCertificateNobodyVouchesForIsRefused) {
  httplib::SSLClient trusting(kLoopback, port);
  trusting.enable_server_certificate_verification(false);
  const auto answer = trusting.Get("/");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "secret");

  Mortal owner;
  std::vector<HttpResponse> responses;
  Http::Send(&owner, {.url = fmt::format("https://{}:{}/", kLoopback, port)},
             [&](const HttpResponse& response) { responses.push_back(response); });
  Frames();
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].IsOk());
  EXPECT_THAT(responses[0].error, testing::HasSubstr("certificate"));
  EXPECT_EQ(responses[0].body, "");
}

}  // namespace
}  // namespace engine
