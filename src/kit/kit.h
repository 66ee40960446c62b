#pragma once
// The whole screen utility kit in one include.
#include "kit/box.h"
#include "kit/decimal_conversion.h"
#include "kit/error_box.h"
#include "kit/key_table.h"
#include "kit/kit_beep.h"
#include "kit/kit_error.h"
#include "kit/kit_hooks.h"
#include "kit/kit_startup.h"
#include "kit/number_functions.h"
#include "kit/screen_stack.h"
#include "kit/text_functions.h"
#include "kit/text_screen.h"
