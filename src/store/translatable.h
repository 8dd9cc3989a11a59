// Marks a text of the core that the windows show in the chosen language. The core keeps the
// Chinese text; the marker only lets the translation tools collect it under its context, and
// the window layer looks the translation up (QCoreApplication::translate(context, text)).
// Spelled as Qt spells it, token for token, so the two definitions agree.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
