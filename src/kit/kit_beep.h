#pragma once
// The kit's tone: 500 Hz for 200 ms.
namespace kit {

void kitBeep();
// Back to the tone the kit starts with.
void resetKitBeep();

}  // namespace kit
