/*
 * Builds products from the arguments each kind needs; the overload taken follows from their types
 * and number. Fields not named keep their defaults, and tests such as IsCoinUnit classify by those
 * fields, so a field left out also decides what the product counts as.
 */
#include "frame/config/payable_unit.h"

namespace brisvane {

PayableUnit PayableUnit::Create(std::string sku, float price, int credits, bool isEnterShow,
                                std::string banner, std::string bouns, int bombs, int hints, int bigHints,
                                int limitTime) {
  // Designated initializers must follow the order in which PayableUnit declares its fields. 500
  // credits with no bombs or hints of either kind make a coin unit, unless the banner is
  // kPackBanner.
  return {.Sku = std::move(sku),
          .Price = price,
          .Credits = credits,
          .Bombs = bombs,
          .Hints = hints,
          .BigHints = bigHints,
          .Banner = std::move(banner),
          .Bouns = std::move(bouns),
          .IsEnterShow = isEnterShow,
          .LimitTime = limitTime};
}

PayableUnit PayableUnit::Create(std::string sku, float price, float oldPrice, int credits, int hints,
                                int limitTime, int off, std::string title) {
  // IsEnterShow stays false, unlike in a shop row, where it defaults to true.
  return {.Sku = std::move(sku),
          .Price = price,
          .Credits = credits,
          .Title = std::move(title),
          .Hints = hints,
          .LimitTime = limitTime,
          .OldPrice = oldPrice,
          .Off = off};
}

PayableUnit PayableUnit::Create(std::string sku, float price, int credits, int hints, int limitTime, int off,
                                std::string title) {
  return Create(std::move(sku), price, 0.f, credits, hints, limitTime, off, std::move(title));
}

PayableUnit PayableUnit::Create(std::string sku, float price) {
  return {.Sku = std::move(sku), .Price = price};
}

PayableUnit PayableUnit::Create(std::string sku, float price, bool isLevelOrder, int freeLevels,
                                bool isEnterShow) {
  return {.Sku = std::move(sku),
          .Price = price,
          .IsEnterShow = isEnterShow,
          .IsLevelOrder = isLevelOrder,
          .FreeLevels = freeLevels};
}

bool PayableUnit::IsBeginnerSku(std::string_view sku) {
  // Whole names are compared, so "beginner_bundle4" is no beginner unit until it is added here.
  return sku == "beginner_bundle" || sku == "beginner_bundle2" || sku == "beginner_bundle_2" ||
         sku == "beginner_bundle3";
}

}  // namespace brisvane
