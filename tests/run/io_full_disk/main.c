/* gfortran loses records written to /dev/full without a word (every status is 0), so this
 * case's output is worked out by hand: every WRITE or CLOSE whose data cannot reach the file is
 * an error with IOSTAT 28 (ENOSPC), and the last CLOSE, without IOSTAT= or ERR=, stops the
 * program with status 2. */
#include <kvrt.h>

void full(void);

int main(void)
{
    full();
    return 0;
}
