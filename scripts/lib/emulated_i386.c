// Preloaded into Wine on a machine whose kernel runs no 32-bit programs, so that 32-bit Wine works
// there under qemu-i386. It is no part of the exe.
#define _GNU_SOURCE
#include <asm/ldt.h>
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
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

// QEMU 7 gives all threads one global descriptor table, where a kernel keeps one for each. After a
// signal, which reloads GS and FS, a thread would go on with the newest thread's own data, and Wine
// ends threads by signal. So each thread gets entries of its own in the local table.
enum { kGlobalTable = 3, kLocalTable = 7 };              // A selector's low bits.
enum { kFirstLocalEntry = 4096, kLocalEntries = 4096 };  // Wine takes its entries from the bottom.

static unsigned global_entry;

static void point_gs_at_thread(unsigned table, unsigned entry) {
  struct user_desc thread = {entry, pthread_self(), 0xFFFFF, .seg_32bit = 1, .limit_in_pages = 1};
  if (table == kGlobalTable ? syscall(SYS_set_thread_area, &thread)
                            : syscall(SYS_modify_ldt, 0x11, &thread, sizeof thread)) {
    abort();
  }
  __asm__ volatile("mov %0, %%gs" : : "r"(entry << 3 | table) : "memory");
}

static void use_local_entry(void) {
  static _Atomic unsigned threads;
  static __thread unsigned entry;
  if (!entry) entry = kFirstLocalEntry + threads++ % kLocalEntries;
  point_gs_at_thread(kLocalTable, entry);
}

__attribute__((constructor)) static void leave_global_table(void) {
  __asm__("mov %%gs, %0; shr $3, %0" : "=r"(global_entry));
  use_local_entry();
  // Wine turns to the local table for FS when the global one is full.
  while (syscall(SYS_set_thread_area, &(struct user_desc){-1, .seg_32bit = 1}) == 0) continue;
}

struct start {
  void* (*routine)(void*);
  void* argument;
  sigset_t mask;
};

static void* start_thread(void* allocated) {
  const struct start start = *(struct start*)allocated;
  free(allocated);
  use_local_entry();
  pthread_sigmask(SIG_SETMASK, &start.mask, NULL);
  return start.routine(start.argument);
}

// The C library can hand GS to a new thread only through the global table. Signals wait until both
// threads have left it again.
int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                   void* argument) {
  static pthread_mutex_t global_table = PTHREAD_MUTEX_INITIALIZER;
  __typeof__(pthread_create)* next = dlsym(RTLD_NEXT, "pthread_create");
  struct start* start = malloc(sizeof *start);
  if (!start) return EAGAIN;

  sigset_t all, mask;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &mask);
  *start = (struct start){routine, argument, mask};
  pthread_mutex_lock(&global_table);
  point_gs_at_thread(kGlobalTable, global_entry);
  const int error = next(thread, attributes, start_thread, start);
  use_local_entry();
  pthread_mutex_unlock(&global_table);
  pthread_sigmask(SIG_SETMASK, &mask, NULL);
  if (error) free(start);
  return error;
}
#endif
