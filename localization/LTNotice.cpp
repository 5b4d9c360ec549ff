/*
 * Looks the notice up by its key at each call and stores no text.
 */
#include "localization/LTNotice.h"

#include "localization/TextLookup.h"
#include "localization/TextTables.h"

std::string LTNotice::GameOverNoSave() { return TextLookup::Text(TextTables::Notices(), "GameOverNoSave"); }
