#include "progression/scenes/CollectionPanelsContent.h"

#include "foundation/scenes/GenericUIContent.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/Inventory_Challenge.h"
#include "progression/Inventory_GameEvent.h"
#include "progression/Inventory_StampAwardCollection.h"

using namespace eng;
using namespace GenericUIContent;

namespace {
template <class T>
GameObject* BuildTitlePanel(const char* name) {
    auto* root = Centred(name, nullptr, {0, 0}, {1000, 200});
    AddImage(root, "UI/inventory_panel", kPanel, false);
    root->AddComponent<LayoutElement>()->preferredHeight = 200;
    root->AddComponent<T>()->titleText = MakeText("Title", root->transform(), "", {0, 0}, {900, 80}, 40);
    return root;
}
}  // namespace

void CollectionPanelsContent::Register() {
    RegisterTemplate("inventoryStampAwardCollectionPrefab",
                     [] { return BuildTitlePanel<Inventory_StampAwardCollection>("StampAwardCollection"); });
    RegisterTemplate("inventoryGameEventPrefab", [] { return BuildTitlePanel<Inventory_GameEvent>("GameEvent"); });
    RegisterTemplate("inventoryChallengePrefab", [] { return BuildTitlePanel<Inventory_Challenge>("Challenge"); });
}
