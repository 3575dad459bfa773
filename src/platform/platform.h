#pragma once
// The operating-system services the window asks for, gathered in one object that the window
// receives at construction. (Filled in by the platform layer.)
