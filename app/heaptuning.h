#pragma once

// Makes the C library give large freed blocks straight back to the system
// and serve every thread from one heap. Call it once at start-up; it does
// nothing where the C library has no such settings.
void tuneHeap();
