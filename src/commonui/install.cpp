#include "commonui/install.h"

#include "commonui/parent_control/parent_control_script.h"

namespace commonui {

void InstallCommonUi() { RegisterComponents<ParentControlScript>(); }

}  // namespace commonui
