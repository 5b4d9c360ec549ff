/*
 * Looks its text up in the refusals table, not the notices table, which is read with the same key.
 */
#include "localization/LTRefusal.h"

#include "localization/TextLookup.h"
#include "localization/TextTables.h"

std::string LTRefusal::GameOverNoSave() { return TextLookup::Text(TextTables::Refusals(), "GameOverNoSave"); }
