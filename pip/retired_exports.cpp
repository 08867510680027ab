// Entry points that older hosts still look up.

#include "pip/vesk.h"

namespace vindral {

int VESK_GetTitleString(void*, void*) { return 0; }
int VESK_SetupDoModal(void*, void*) { return 1; }
int VESK_SetupDoModal2(void*, void*, void*, void*) { return 1; }
int VESK_ReadParameter(void*, void*) { return 1; }
int VESK_WriteParameter(void*, void*) { return 1; }
void VESK_Rendering(void*, void*, void*, int, int) {}
void VESK_Rendering2(void*, void*, void*, int, int) {}
void VESK_GetInsertRect(void*, void*, int) {}

}  // namespace vindral
