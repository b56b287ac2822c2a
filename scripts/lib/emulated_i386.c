// Preloaded into Wine on a machine whose kernel runs no 32-bit programs, so that 32-bit Wine works
// there under qemu-i386. It is no part of the exe.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

// Wine starts each Windows process by running its loader again.
int execv(const char* path, char* const argv[]) {
  execve(path, argv, environ);
  if (errno != ENOEXEC) return -1;

  size_t count = 0;
  while (argv[count]) ++count;
  char* emulated[count + 2];
  emulated[0] = "qemu-i386";
  emulated[1] = (char*)path;
  memcpy(emulated + 2, argv + 1, count * sizeof *argv);
  return execvp(emulated[0], emulated);
}

#ifdef __i386__
// QEMU 7 takes MAP_FIXED_NOREPLACE for a mere hint. Wine then trips over the stray mappings, and
// spends most of a minute on laying out each process.
void* mmap64(void* wanted, size_t size, int protection, int flags, int file, off64_t offset) {
  static __typeof__(mmap64)* next;
  if (!next) next = dlsym(RTLD_NEXT, "mmap64");

  void* got = next(wanted, size, protection, flags, file, offset);
  if (!(flags & MAP_FIXED_NOREPLACE) || got == wanted || got == MAP_FAILED) return got;
  munmap(got, size);
  errno = EEXIST;
  return MAP_FAILED;
}
#endif
