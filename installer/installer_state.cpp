#include "installer/installer_state.h"

InstallerState Installer;
CarriedFiles Carried;
