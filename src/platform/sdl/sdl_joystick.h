// The joystick behind the input component: SDL's joystick API by device index.
#pragma once

// Installs TDXInput::ReadJoystick. Call once after the joystick subsystem is up.
void InstallSdlJoystick();
// Closes the open devices; the next reading opens its device again.
void CloseSdlJoystick();
