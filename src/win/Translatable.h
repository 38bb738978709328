#pragma once
// Marks an English text that a screen shows in the user's language. The program hands out the
// English as it stands, and so does the headless host; the Qt host looks it up in the context
// when it shows it. lupdate collects these marks as Qt's own QT_TRANSLATE_NOOP (see the
// translations in CMakeLists.txt), so a text marked here needs no second list.
#define TRANSLATABLE(context, text) text
