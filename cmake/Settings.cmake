# What a publisher configures, each with -DNAME=value. The game reads them from a generated header.
# A link that is left empty opens nothing, and without URL_SERVER there is no traffic at all.

set(ACTIVITY_CLASS_PATH "org/grimbleton/GameActivity" CACHE STRING "JNI path of the host activity")

set(URL_SERVER "" CACHE STRING "The game server's base address, ending with a slash")
set(URL_GDPR_APPLOVIN "" CACHE STRING "AppLovin's data-protection page")
set(URL_PRIVACY_MOBVISTA "" CACHE STRING "Mobvista's privacy page")
set(URL_GDPR_UNITY "" CACHE STRING "Unity Ads' data-protection page")
set(URL_PRIVACY_ADMOB "" CACHE STRING "Google's privacy policy")
set(URL_TERMS "" CACHE STRING "The game's terms of service")
set(URL_PRIVACY_KR "" CACHE STRING "The game's Korean privacy page")
set(URL_REVIEW "" CACHE STRING "The game's store page, for a review")
set(URL_DOWNLOAD "" CACHE STRING "The download link in a shared text")
set(URL_DOWNLOAD_KR "" CACHE STRING "The same for Korean players; URL_DOWNLOAD if empty")
set(URL_MORE_GAMES "" CACHE STRING "The store's page of the maker's other games")
set(URL_CROSS_PROMO "" CACHE STRING "The store page of the game that is cross-promoted")

set(LEADERBOARD_ID "leaderboard_highest_monster" CACHE STRING "The Play Games leaderboard")
foreach(number RANGE 1 19)
  set(ACHIEVEMENT_ID_${number} "achievement_${number}"
      CACHE STRING "The Play Games identifier of achievement ${number}")
endforeach()

# Writes common/BuildSettings.h below `folder`.
function(grimbleton_write_settings folder)
  if(NOT URL_DOWNLOAD_KR)
    set(URL_DOWNLOAD_KR "${URL_DOWNLOAD}")
  endif()
  set(achievement_ids "")
  foreach(number RANGE 1 19)
    string(APPEND achievement_ids "\n    R\"~(${ACHIEVEMENT_ID_${number}})~\",")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/src/common/BuildSettings.h.in
                 ${folder}/common/BuildSettings.h @ONLY)
endfunction()
