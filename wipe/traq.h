// The wipe library TRAQ: the "Standard Wipe" dialog and its catalogue of patterns.
// Unless it says otherwise, a function answers 1, or 0 when it is given no record.
#pragma once

#include "platform/attributes.h"
#include "wipe/wipe_record.h"

/// Makes the record a dissolve of 30 frames, without callback or pattern block.
VINDRAL_EXPORT int TRAQ_SetParameterDefault(vindral::WipeSetupRecord* record);

/// Runs the modal dialog. On OK the record holds the choice and a copy of its pattern block;
/// Cancel leaves it unchanged and answers 0.
VINDRAL_EXPORT int TRAQ_SetUpDlg(vindral::WipeSetupRecord* record);

/// Frees the record's pattern block, when it has one.
VINDRAL_EXPORT int TRAQ_DelelteMemroy(vindral::WipeSetupRecord* record);

/// The size of a whole record in memory. The argument is not used.
VINDRAL_EXPORT int TRAQ_GetFullParameterSize(const vindral::WipeSetupRecord* record);

/// The size of the record's stored form.
VINDRAL_EXPORT int TRAQ_GetParameterSize(const vindral::WipeSetupRecord* record);

/// Makes the lookup record an empty one.
VINDRAL_EXPORT int TRAQ_TR_SetParameterDefault(vindral::WipeDataParam* data);

/// Frees the lookup record's pattern block, when it has one.
VINDRAL_EXPORT int TRAQ_TR_DelelteMemroy(vindral::WipeDataParam* data);

/// Fills in the built-in pattern with the record's wipe number; 0 when there is none.
VINDRAL_EXPORT int TRAQ_TR_GetDataParam(vindral::WipeDataParam* data);
