#pragma once

// Keeps the process from writing a core dump from now on. A dump would hold the
// passwords of CFG.BIN in clear, and the current folder it lands in is often the card.
// Called before a file with such secrets is read; on a system without core dumps it
// does nothing.
void StopCoreDumps();
