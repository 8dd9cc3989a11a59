// A window that reaches beside it, into another window.
#include "settings/settings_window.h"
#include "ui/services.h"
