#pragma once
// Counts what the program takes from the heap, so benchmarks can report allocations per
// frame and bytes per object. Linked into every benchmark program.
namespace heap_counter {

// Allocations made through operator new since the program started.
long long Allocations();
// Bytes now held through operator new.
long long BytesInUse();

// While on, the call stack of every allocation is counted (up to 64 different stacks);
// PrintTrace writes them to stderr, to be read with addr2line against the program.
void Trace(bool on);
void PrintTrace();

}  // namespace heap_counter
