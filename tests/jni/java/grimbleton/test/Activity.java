package grimbleton.test;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.util.Arrays;
import java.util.Base64;
import java.util.stream.Collectors;

/** A host with every method that the game calls. It remembers the last call and its answer. */
public class Activity {
  private static final Activity RUNNING = new Activity();
  private static String lastCall = "";

  public static Object Get_Activity() { return RUNNING; }

  public String GetISOCountry() { return answer("NZ"); }
  public String getStringFromKey(String key, String fallback) {
    return answer(key.equals("game_start") ? "눌러서 시작 🎃" : fallback, key, fallback);
  }
  public String GetPreferredLanguage() { return answer("mi"); }
  public String GetPreferredLanguageDteail() { return answer("mi-NZ"); }

  public void OpenURL(String link) { hear(link); }
  public void ShareSNS(String text, String picture) { hear(text, picture); }
  public void showLoading() { hear(); }
  public void hideLoading() { hear(); }
  public String getDayMMdd() { return answer("0305"); }
  public String getTimeHHMM() { return answer("2359"); }
  public String isAppExisted(String name) { return answer("1", name); }
  public void AndroidPermission() { hear(); }
  public void GoFinishClose() { hear(); }
  public static void showLocalNotification(String text, int delay, int id) { hear(text, delay, id); }
  public static void cancelLocalNotification(int id) { hear(id); }

  public String Encode_data(String plain) {
    return answer(Base64.getEncoder().encodeToString(plain.getBytes(UTF_8)), plain);
  }
  public String Decode_data(String encoded) {
    return answer(new String(Base64.getDecoder().decode(encoded), UTF_8), encoded);
  }

  public void SetUserId(String id) { hear(id); }
  public String GetGoogleIdFromJava() { return answer("nothing_data"); }
  public void Data_OK(String agreed) { hear(agreed); }

  public void InitAd() { hear(); }
  public void InitAdForPaid() { hear(); }
  public String HasUnitAds() { return answer("0"); }
  public String HasVideoAd() { return answer("0"); }
  public void ShowVideoAd(String kind) { hear(kind); }
  public String GetVideoRewardStatus() { return answer("0"); }
  public String FinishRewardVideo() { return answer("1"); }

  public String isSignInGooglePlus() { return answer("0"); }
  public void GooglePlusLogIn() { hear(); }
  public String isLoginCallDone() { return answer("1"); }
  public void GooglePlusLogOut() { hear(); }
  public void AchievementsClear(String id) { hear(id); }
  public void RecordScore(String score, String leaderboard) { hear(score, leaderboard); }
  public void ShowLeaderboard() { hear(); }
  public void ShowAchievements() { hear(); }
  public String IsVideoRecordEnable() { return answer("0"); }
  public void StartVideoRecordGoogle() { hear(); }

  public void SaveDataForCloud(String text) { hear(text); }
  public void LoadDataForCloud() { hear(); }
  public String CheckLoadDataForCloud() { return answer("1"); }
  public String LoadDataSuccess() { return answer("nothing_data"); }

  // For the tests alone.

  /** Such as "isAppExisted[name] 1". */
  public String lastCall() { return lastCall; }

  /** The text as Java sees it: its UTF-16 units in hexadecimal. */
  public String unitsOf(String text) {
    return text.chars().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
  }

  public String halfOf(String text) { return text.substring(0, text.length() / 2); }

  private static String answer(String answer, Object... arguments) {
    remember(arguments, answer);
    return answer;
  }

  private static void hear(Object... arguments) { remember(arguments, ""); }

  private static void remember(Object[] arguments, String answer) {
    String method = StackWalker.getInstance().walk(s -> s.skip(2).findFirst()).get().getMethodName();
    lastCall = method + Arrays.toString(arguments) + " " + answer;
  }
}
