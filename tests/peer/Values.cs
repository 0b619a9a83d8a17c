// A record's values, one a line, as the game's side of the test prints them too:
//   root = LevelProgressInfo
//   root.UserAnswerStates = [2]
//   root.UserAnswerStates[0].CharStateDict{3} = BLUE
//   root.LetterInfos[4,1] = @root.LetterInfos[4,0]     (the very object met before)
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Text;

public class Values {
  readonly StringBuilder lines = new StringBuilder();
  readonly Dictionary<object, string> seen = new Dictionary<object, string>(new ByIdentity());
  readonly bool asTheGameReads;

  Values(bool asTheGameReads) { this.asTheGameReads = asTheGameReads; }

  // What was read: the game writes no null text.
  public static string Read(object root) { return Of(root, false); }

  // What the game must read: it keeps no null text, and reads one as empty.
  public static string ForTheGame(object root) { return Of(root, true); }

  static string Of(object root, bool asTheGameReads) {
    var values = new Values(asTheGameReads);
    values.Add("root", typeof(object), root);
    return values.lines.ToString();
  }

  // `type` is the declared one, which tells a null text from another null.
  void Add(string path, Type type, object value) {
    if (value == null && type == typeof(string) && asTheGameReads) {
      Line(path, Quote(""));
    } else if (value == null) {
      Line(path, "null");
    } else if (value is string) {
      Line(path, Quote((string)value));
    } else if (value is bool) {
      Line(path, (bool)value ? "true" : "false");
    } else if (value is char) {
      Line(path, ((int)(char)value).ToString(CultureInfo.InvariantCulture));
    } else if (value is Enum) {
      // By name, so that a value that the two sides number apart shows; one without a name is its number.
      Line(path, value.ToString());
    } else if (value is int || value is long) {
      Line(path, Convert.ToInt64(value).ToString(CultureInfo.InvariantCulture));
    } else if (value is Array && ((Array)value).Rank == 2) {
      AddGrid(path, (Array)value);
    } else if (value is IDictionary) {
      AddEntries(path, (IDictionary)value);
    } else if (value is IList) {
      var items = (IList)value;
      Line(path, "[" + items.Count + "]");
      for (int index = 0; index < items.Count; ++index)
        Add(path + "[" + index + "]", ItemType(items), items[index]);
    } else {
      AddRecord(path, value);
    }
  }

  void AddGrid(string path, Array grid) {
    Line(path, "[" + grid.GetLength(0) + "," + grid.GetLength(1) + "]");
    for (int row = 0; row < grid.GetLength(0); ++row) {
      for (int column = 0; column < grid.GetLength(1); ++column)
        Add(path + "[" + row + "," + column + "]", ItemType(grid), grid.GetValue(row, column));
    }
  }

  void AddEntries(string path, IDictionary entries) {
    Line(path, "{" + entries.Count + "}");
    var type = entries.GetType().GetGenericArguments()[1];
    foreach (var key in entries.Keys.Cast<object>().OrderBy(key => key))
      Add(path + "{" + Convert.ToString(key, CultureInfo.InvariantCulture) + "}", type, entries[key]);
  }

  void AddRecord(string path, object record) {
    string first;
    if (seen.TryGetValue(record, out first)) {
      Line(path, "@" + first);
      return;
    }
    seen.Add(record, path);
    var type = record.GetType();
    Line(path, type.FullName);
    var fields = type.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic);
    foreach (var field in fields.OrderBy(field => field.MetadataToken))
      Add(path + "." + field.Name, field.FieldType, field.GetValue(record));
  }

  static Type ItemType(object items) {
    var type = items.GetType();
    return type.IsArray ? type.GetElementType() : type.GetGenericArguments()[0];
  }

  void Line(string path, string value) { lines.Append(path).Append(" = ").Append(value).Append('\n'); }

  // Printable ASCII as it stands, every other UTF-16 unit as \uXXXX.
  static string Quote(string text) {
    var quoted = new StringBuilder("\"");
    foreach (char unit in text) {
      if (unit >= ' ' && unit <= '~' && unit != '"' && unit != '\\') {
        quoted.Append(unit);
      } else {
        quoted.Append("\\u").Append(((int)unit).ToString("x4", CultureInfo.InvariantCulture));
      }
    }
    return quoted.Append('"').ToString();
  }

  class ByIdentity : IEqualityComparer<object> {
    public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
    public int GetHashCode(object item) { return RuntimeHelpers.GetHashCode(item); }
  }
}
