// The platform's own serializer as a peer of the game's state files:
//   peer files                 every state file that it writes, one a line
//   peer read FILE             the values of the record in FILE (see Values)
//   peer write NAME FOLDER     for each sample n of the state file NAME, FOLDER/n/NAME and beside it the
//                              values that the game must read from it, in FOLDER/n/NAME.values
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

static class Peer {
  static int Main(string[] args) {
    try {
      if (args.Length == 1 && args[0] == "files") {
        foreach (var name in Writers().Keys.OrderBy(name => name, StringComparer.Ordinal))
          Console.WriteLine(name);
      } else if (args.Length == 2 && args[0] == "read") {
        using (var file = File.OpenRead(args[1]))
          Console.Write(Values.Read(new BinaryFormatter().Deserialize(file)));
      } else if (args.Length == 3 && args[0] == "write") {
        Write(args[1], args[2]);
      } else {
        Console.Error.WriteLine("usage: peer files | read FILE | write NAME FOLDER");
        return 2;
      }
      return 0;
    } catch (Exception error) {
      Console.Error.WriteLine(error);
      return 1;
    }
  }

  static void Write(string name, string folder) {
    MethodInfo samples;
    if (!Writers().TryGetValue(name, out samples)) throw new ArgumentException("No samples of " + name);
    var arguments = samples.GetParameters().Length == 0 ? null : new object[] { name };
    int n = 0;
    foreach (var record in (IEnumerable<object>)samples.Invoke(null, arguments)) {
      string path = Path.Combine(folder, (n++).ToString(), name);
      Directory.CreateDirectory(Path.GetDirectoryName(path));
      using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, record);
      File.WriteAllText(path + ".values", Values.ForTheGame(record));
    }
  }

  static Dictionary<string, MethodInfo> Writers() {
    var writers = new Dictionary<string, MethodInfo>();
    foreach (var method in typeof(Samples).GetMethods(BindingFlags.Static | BindingFlags.NonPublic)) {
      foreach (StateFileAttribute file in method.GetCustomAttributes(typeof(StateFileAttribute), false))
        writers.Add(file.Name, method);
    }
    return writers;
  }
}
