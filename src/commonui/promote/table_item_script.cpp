/*
 * Fills one row of the table from a game's model and ties its install button to the store link.
 * The link binding is static and takes any object and click event, so it needs no row of its own.
 */
#include "commonui/promote/table_item_script.h"

#include "appshell/bridge/ov_native.h"
#include "commonui/parent_control/parent_control_manager.h"
#include "commonui/promote/display_model.h"
#include "commonui/promote/promote_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_image.h"

namespace commonui {

void TableItemScript::Describe(Fields<TableItemScript>& fields) {
  fields.Required("icon", &TableItemScript::icon);
  fields.Required("appName", &TableItemScript::appName);
  fields.Required("desc", &TableItemScript::desc);
  fields.Required("buttonText", &TableItemScript::buttonText);
  fields.Required("installButton", &TableItemScript::installButton);
}

void TableItemScript::BindStoreLink(Object& item, Event<>& onClick, const DisplayModel& dm) {
  // Clearing first means a second Setup replaces the link; otherwise one tap would open both.
  onClick.Clear();
  // The link is copied because the model is only borrowed for this call, while the tap comes
  // later. Without a client the sound is left out and the link still works.
  onClick.Add([item = Ref<Object>(item), link = dm.launchUrl] {
    if (const Ref<PromoteManager> client = PromoteManager::Instance()) client->PlayClickSound();
    // The store lies outside the game.
    ParentControlManager::ShowBeforeLeaving(*item, [link] { appshell::OVNative::Instance().OpenURL(link, false); });
  });
}

void TableItemScript::Setup(const DisplayModel& dm, int /*index*/) {
  BindStoreLink(Owner(), installButton->OnClick, dm);
  icon->texture = dm.icon;
  appName->text = dm.appName;
  desc->text = dm.desc;
  buttonText->text = dm.buttonText;
}

}  // namespace commonui
