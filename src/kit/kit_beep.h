#pragma once
// The kit's tone: 500 Hz for 200 ms unless set otherwise.
namespace kit {

void kitBeep();
void setKitBeep(int hz, int ms);
void resetKitBeep();

}  // namespace kit
