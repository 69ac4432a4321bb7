package grimbleton.test;

/** One method works; the others go wrong, each in its own way, or are missing. */
class Patchy {
  public static Object Get_Activity() { return new Patchy(); }

  public String GetPreferredLanguage() { return "mi"; }
  public String getTimeHHMM() { return null; }
  public int getDayMMdd() { return 305; }
  public String Encode_data(String plain) { throw new IllegalStateException(); }
  public static void cancelLocalNotification(int id) { throw new IllegalStateException(); }
}

class WithoutAccessor {
  public String GetISOCountry() { return "NZ"; }
  public static void cancelLocalNotification(int id) {}
}

class NotRunning extends WithoutAccessor {
  public static Object Get_Activity() { return null; }
}

class ThrowingAccessor extends WithoutAccessor {
  public static Object Get_Activity() { throw new IllegalStateException(); }
}

class Impostor extends WithoutAccessor {
  public static Object Get_Activity() { return "not an activity"; }
}
