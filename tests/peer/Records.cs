// The game's state records, under the names and in the member order that its files hold.
using System;
using System.Collections.Generic;

[Serializable]
public enum WordState { CORRECT_ANSWER, WRONG_ANSWER, ILLEGAL_WORD }

[Serializable]
public enum ColorState { None, GRAY, BLUE, YELLOW, HINT }

[Serializable]
public class UserAnswerState {
  public string Word;
  public WordState WordState;
  public Dictionary<int, ColorState> CharStateDict;
}

[Serializable]
public class LevelProgressInfo {
  public int LevelOrder;
  public string Letters;
  public string Answer;
  public string HintLetter;
  public int FrozenPlies;
  public string RewardLetters;
  public List<UserAnswerState> UserAnswerStates;
  public int useBombCount;
  public string exp;
  public bool KeepLetterOrder { get; set; }
}

[Serializable]
public class ChallengeLevelProgressInfo {
  public int Day;
  public int LevelOrder;
  public LevelProgressInfo LevelProgressInfo;
}

[Serializable]
public class ExtraWordRecord {
  public int level;
  public string word;
  public bool rewarded;
}

[Serializable]
public class ExtraWordsProgressInfo {
  public List<ExtraWordRecord> extraWordRecords;
  public int rewardedCount;
}

[Serializable]
public class TargetInfo {
  public int target;
  public int coin;
  public int star;
}

[Serializable]
public class ActivityDetail {
  public int id;
  public string name;
  public string picture;
  public string topic;
  public string targetType;
  public TargetInfo[] targets;
  public int startTime;
  public int endTime;
  public bool clickedFinish;
  public bool donePopup;
}

namespace CrossChallenge {
  [Serializable]
  public enum BonusType { None, Letter, Star }

  [Serializable]
  public class AnswerLetterInfo {
    public char LetterChar;
    public bool IsShown;
    public BonusType BonusType;
    public int X;
    public int Y;
  }

  [Serializable]
  public class LevelProgressInfo {
    public int Order;
    public string Letters;
    public int NumX;
    public int NumY;
    // [row, column]; null where no answer lies.
    public AnswerLetterInfo[,] LetterInfos;
    public List<string> extraWords;
  }
}
