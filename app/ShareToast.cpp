/*
 * Picks one of four fixed strings by two tests, whether the text was copied and whether the
 * profile's language code is 22; other codes get English.
 */
#include "ShareToast.h"

#include "murk_b/UserProfile.h"

namespace murkhold_app {

namespace {
constexpr int kJapanese = 22;
}  // namespace

std::string ShareToast(bool copied) {
    using Quenmark::Murkhold::UserProfile;
    const bool ja = UserProfile::Instance().GetUserConfig().language_code == kJapanese;
    if (copied)
        return ja ? "シェアする文章をクリップボードにコピーしました"
                  : "The text to share is on the clipboard";
    return ja ? "この環境ではシェアできません" : "Sharing is not available here";
}

}  // namespace murkhold_app
