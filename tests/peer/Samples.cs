// What the peer writes for the game to read: values that stress the format where the platform's writer goes
// its own way, with null texts, lists with room to spare, texts that several members share, dictionaries that
// lost their entries, and rectangular arrays with long runs of empty cells.
using System;
using System.Collections.Generic;
using System.Text;
using CrossChallenge;

// Marks a method that gives the samples of one state file. It may take the file's name.
[AttributeUsage(AttributeTargets.Method, AllowMultiple = true)]
public class StateFileAttribute : Attribute {
  public readonly string Name;
  public StateFileAttribute(string name) { Name = name; }
}

static class Samples {
  // One, two, three and four bytes of UTF-8; the last is two UTF-16 units.
  const string Mixed = "Aé€\U0001D11E";

  // Whole repeats of Mixed, so that no pair of units is cut.
  static string Long(int units) {
    var text = new StringBuilder();
    while (text.Length < units) text.Append(Mixed);
    return text.ToString();
  }

  [StateFile("lvlpgr.dat")]
  static IEnumerable<object> Story() { yield return Level(1105, 300); }

  [StateFile("sidelvlpgr.dat")]
  static IEnumerable<object> SideStory() { yield return Level(20006, 0); }

  [StateFile("cglvlpgr.dat")]
  static IEnumerable<object> Challenge() {
    yield return new ChallengeLevelProgressInfo {
      Day = 365, LevelOrder = 3, LevelProgressInfo = Level(3, 20),
    };
    yield return new ChallengeLevelProgressInfo { Day = 1, LevelOrder = 1 };
  }

  static global::LevelProgressInfo Level(int order, int guesses) {
    // Written once, and referred to by every other member that holds it.
    string answer = "ÉCLAT";
    var states = new List<UserAnswerState>(guesses + 13);
    for (int n = 0; n < guesses; ++n) states.Add(Guess(n, answer));
    return new global::LevelProgressInfo {
      LevelOrder = order,
      Letters = Long(40000),
      Answer = answer,
      HintLetter = null,
      FrozenPlies = int.MinValue,
      RewardLetters = "",
      UserAnswerStates = states,
      useBombCount = int.MaxValue,
      exp = "\"Quoted\", back\\slash,\ttab\nand a key \U0001F5DD",
      KeepLetterOrder = guesses > 0,
    };
  }

  static UserAnswerState Guess(int n, string answer) {
    var colors = new Dictionary<int, ColorState>();
    for (int place = 0; place < n % 9; ++place) colors[place * 3] = (ColorState)(place % 5);
    // Some never held an entry, some lost one, and some lost all.
    if (n % 4 == 1) colors.Clear();
    if (n % 4 == 2) colors.Remove(0);
    return new UserAnswerState {
      Word = n % 7 == 0 ? null : n % 7 == 1 ? answer : "W" + n + "ö",
      WordState = (WordState)(n % 3),
      CharStateDict = colors,
    };
  }

  [StateFile("extwordpgr.dat")]
  static IEnumerable<object> ExtraWords() {
    string shared = "CÔTÉ";
    var found = new List<ExtraWordRecord>(5000);
    for (int n = 0; n < 3000; ++n) {
      string word = n % 5 == 0 ? shared : n % 5 == 1 ? null : Long(n % 40);
      found.Add(new ExtraWordRecord { level = n / 3, word = word, rewarded = n % 2 == 0 });
    }
    yield return new ExtraWordsProgressInfo { extraWordRecords = found, rewardedCount = 1500 };
    yield return new ExtraWordsProgressInfo { extraWordRecords = new List<ExtraWordRecord>() };
  }

  [StateFile("crossch_npgr.dat")]
  static IEnumerable<object> Crossword() {
    const int rows = 24, columns = 30;
    string across = "ПЕРЕКРЁСТОК", down = "ÉTÉ";
    // Hundreds of empty cells before, between and after the answers.
    var cells = new AnswerLetterInfo[rows, columns];
    for (int n = 0; n < across.Length; ++n) cells[11, 3 + n] = Cell(across[n], 3 + n, 11, n);
    for (int n = 0; n < down.Length; ++n) cells[14 + n, 29] = Cell(down[n], 29, 14 + n, n);
    // One object in two cells.
    cells[rows - 1, columns - 1] = cells[11, 3];
    yield return new CrossChallenge.LevelProgressInfo {
      Order = 73,
      Letters = across,
      NumX = columns,
      NumY = rows,
      LetterInfos = cells,
      extraWords = new List<string>(40) { "ДА", null, "", across },
    };
    yield return new CrossChallenge.LevelProgressInfo { LetterInfos = new AnswerLetterInfo[0, 0] };
  }

  static AnswerLetterInfo Cell(char letter, int x, int y, int n) {
    return new AnswerLetterInfo {
      LetterChar = letter, IsShown = n % 2 == 0, BonusType = (BonusType)(n % 3), X = x, Y = y,
    };
  }

  [StateFile("battle"), StateFile("collection"), StateFile("discount1"), StateFile("discount2"),
   StateFile("discount3"), StateFile("guess")]
  static IEnumerable<object> Slot(string file) {
    var targets = new TargetInfo[file == "battle" ? 300 : file == "collection" ? 0 : 3];
    for (int n = 0; n < targets.Length; ++n)
      targets[n] = new TargetInfo { target = n * 5 + 1, coin = n * 100, star = n % 3 };
    yield return new ActivityDetail {
      id = 1000 + file.Length,
      name = NameOfSlot(file),
      picture = file.StartsWith("discount") ? null : "pictures/" + file + ".png",
      topic = Long(300),
      targetType = file == "battle" ? "win" : "collect",
      targets = targets,
      startTime = int.MinValue,
      endTime = int.MaxValue,
      clickedFinish = file.Length % 2 == 0,
      donePopup = file.Length % 3 == 0,
    };
  }

  // The name decides the kind of event.
  static string NameOfSlot(string file) {
    switch (file) {
      case "battle": return "WordDice";
      case "collection": return "Drift Bottle";
      case "guess": return "Video Guess";
      default: return "Big Sale ✓";
    }
  }
}
