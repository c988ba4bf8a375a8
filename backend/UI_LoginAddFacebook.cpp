#include "backend/UI_LoginAddFacebook.h"

#include "backend/PlayFabHelper.h"
#include "backend/UI_TitleScreenLogin.h"
#include "platform/engine/Log.h"
#include "platform/services/social/SocialNetwork.h"

namespace ss = svc::social;

namespace {

bool Answered(const ss::GraphResult& r, const char* what) {
    if (r.cancelled || !r.error.empty()) {
        eng::Log::Info(std::string("Graph ") + what + " request ended: " + (r.cancelled ? "cancelled" : r.error));
        return false;
    }
    return r.result.is_object();
}

void GetName(std::function<void()> callback) {
    ss::SocialNetwork::Current().Graph(UI_LoginAddFacebook::kNameQuery, ss::HttpMethod::Get,
                                       [callback](const ss::GraphResult& r) {
                                           auto name = Answered(r, "name") ? r.result.find("name") : r.result.end();
                                           // No name in the answer: keep the one the account has.
                                           if (!Answered(r, "name") || name == r.result.end() || !name->is_string() ||
                                               name->get<std::string>().empty()) {
                                               if (callback) callback();
                                               return;
                                           }
                                           PlayFabHelper::WriteDisplayNameToPlayfab(name->get<std::string>(), callback,
                                                                                    true);
                                       });
}

}  // namespace

void UI_LoginAddFacebook::GetFacebookIconUrl(std::function<void()> callback) {
    ss::SocialNetwork::Current().Graph(kPictureQuery, ss::HttpMethod::Get, [callback](const ss::GraphResult& r) {
        const auto data = Answered(r, "picture") ? r.result.find("data") : r.result.end();
        if (!Answered(r, "picture") || data == r.result.end() || !data->is_object()) {
            if (callback) callback();
            return;
        }
        const auto url = data->find("url");
        const std::string address = url != data->end() && url->is_string() ? url->get<std::string>() : "";
        PlayFabHelper::SetAvatarURLAndUpdateServer(address, [callback] { GetName(callback); });
    });
}
