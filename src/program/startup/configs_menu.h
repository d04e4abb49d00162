// The "&Configs" menu of the named configurations: built once at start-up
// (removed while there are no names) and the switch to another configuration,
// after which the interfaces are restarted.
#pragma once

namespace skx {

// Without names the "&Configs" entry (third from the end of the menu bar) is
// deleted; otherwise each name becomes command 51000 + its index and the
// entry shows the active name.
void BuildConfigsMenu();

// The entry third from the end reads "Configs[<active name>]".
void ShowConfigInMenuTitle();

// The action of commands 51000 + index: activates the configuration and
// restarts the interfaces that depend on it. Nothing for an unknown index.
void SwitchConfig(int index);

}  // namespace skx
