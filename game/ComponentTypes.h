#pragma once
// Registers every component type that templates and scenes may name, with its fields.
void RegisterGameComponents();
