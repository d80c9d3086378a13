/* What the Open dialog's listing must do at the least, as a plain loop:
   read the directory, and for each name ending in .SAV (any case) open it
   for reading and writing, take its status, read its first 29 bytes and
   close it; at most LIMIT files. Usage: listing_loop DIR [LIMIT] */
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  long limit = argc > 2 ? atol(argv[2]) : -1;
  DIR* d = opendir(argv[1]);
  if (d == NULL) return 1;
  int dfd = dirfd(d);
  long files = 0;
  char head[29];
  struct dirent* e;
  while ((e = readdir(d)) != NULL && (limit < 0 || files < limit)) {
    size_t n = strlen(e->d_name);
    if (n <= 4 || strcasecmp(e->d_name + n - 4, ".SAV") != 0) continue;
    int fd = openat(dfd, e->d_name, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (fstat(fd, &st) == 0 && read(fd, head, sizeof head) == (ssize_t)sizeof head) ++files;
    close(fd);
  }
  closedir(d);
  return files > 0 ? 0 : 1;
}
