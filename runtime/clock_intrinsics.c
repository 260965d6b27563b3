/* runtime/clock_intrinsics.c - the clocks and the date: DATE_AND_TIME, CPU_TIME, SYSTEM_CLOCK,
 * SECOND and TIME, and g77's ETIME, DTIME, FDATE, CTIME, LTIME, GMTIME, IDATE and ITIME. */
#include "kvlib.h"

#include <stdio.h>
#include <sys/resource.h>
#include <time.h>

/* Uses one wall-clock reading for every field. Date is stored as CCYYMMDD, time as hhmmss.sss and
   zone as +hhmm or -hhmm. kv_store_text skips a null text argument and otherwise blank-pads or
   cuts to the given length with no NUL. values, when given, needs eight elements: year, month,
   day, UTC offset in minutes, hour, minute, second, milliseconds. */
void kv_date_and_time(char *date, int date_l, char *time_, int time_l, char *zone, int zone_l,
                      Int_4 *values) {
    struct timespec now;
    struct tm t;
    clock_gettime(CLOCK_REALTIME, &now);
    localtime_r(&now.tv_sec, &t);
    int ms = (int)(now.tv_nsec / 1000000);
    /* tm_gmtoff counts seconds east of UTC. For example, -18000 gives offset -300 and east 300,
       which prints as zone "-0500". */
    int offset = (int)(t.tm_gmtoff / 60), east = offset >= 0 ? offset : -offset;
    char text[32];
    snprintf(text, sizeof text, "%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    kv_store_text(date, date_l, text);
    snprintf(text, sizeof text, "%02d%02d%02d.%03d", t.tm_hour, t.tm_min, t.tm_sec, ms);
    kv_store_text(time_, time_l, text);
    snprintf(text, sizeof text, "%c%02d%02d", offset >= 0 ? '+' : '-', east / 60, east % 60);
    kv_store_text(zone, zone_l, text);
    if (!values) return;
    const int v[8] = {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, offset,
                      t.tm_hour,        t.tm_min,     t.tm_sec,  ms};
    for (int k = 0; k < 8; k++) values[k] = v[k];
}

static double process_seconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + t.tv_nsec / 1e9;
}

void kv_cpu_time(float *t) { *t = (float)process_seconds(); }
void kv_cpu_time8(double *t) { *t = process_seconds(); }
/* The result is rounded to float precision before it is widened back to double. */
double kv_second(void) { return (float)process_seconds(); }

void kv_system_clock(Int_4 *count, Int_4 *rate, Int_4 *max) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    /* Milliseconds from the monotonic clock's start, wrapped modulo 2^31 so that count stays
       within 0..max at a rate of 1000 per second. */
    long long ms = (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
    if (count) *count = (Int_4)(ms % 2147483648LL);
    if (rate) *rate = 1000;
    if (max) *max = 2147483647;
}

/* The time_t seconds are cut to Int_4. */
Int_4 kv_time(void) { return (Int_4)time(NULL); }

/* User and system processor seconds of the process. */
static void process_times(double *user, double *sys) {
    struct rusage r;
    getrusage(RUSAGE_SELF, &r);
    *user = (double)r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6;
    *sys = (double)r.ru_stime.tv_sec + r.ru_stime.tv_usec / 1e6;
}

/* tarray needs at least two elements. The total is the sum of the float-rounded user and system
   times. */
double kv_etime(float *tarray) {
    double user, sys;
    process_times(&user, &sys);
    tarray[0] = (float)user;
    tarray[1] = (float)sys;
    return (float)(tarray[0] + tarray[1]);
}

void kv_etime_sub(float *tarray, float *result) { *result = (float)kv_etime(tarray); }

double kv_dtime(float *tarray) {
    /* Both start at zero, so the first call reports times since the process began and each later
       call reports times since the previous call. */
    static double last_user, last_sys;
    double user, sys;
    process_times(&user, &sys);
    tarray[0] = (float)(user - last_user);
    tarray[1] = (float)(sys - last_sys);
    last_user = user;
    last_sys = sys;
    return (float)(tarray[0] + tarray[1]);
}

void kv_dtime_sub(float *tarray, float *result) { *result = (float)kv_dtime(tarray); }

/* The 24 characters of asctime's form for the time t, local time. */
static void date_text(time_t t, char *text, int text_l) {
    struct tm tm;
    char buf[32];
    localtime_r(&t, &tm);
    /* Each field has a fixed width (%e blank-pads the day), so a four-digit year yields the 24
       characters. */
    strftime(buf, sizeof buf, "%a %b %e %H:%M:%S %Y", &tm);
    kv_store_text(text, text_l, buf);
}

void kv_fdate(char *date, int date_l) { date_text(time(NULL), date, date_l); }
void kv_ctime(const Int_4 *t, char *date, int date_l) { date_text((time_t)*t, date, date_l); }

/* The function forms: library storage that lives while the statement runs. */
static char *date_value(time_t t) {
    /* The ring buffer holds KV_DATE_LEN plus one bytes. date_text writes no NUL, so the NUL is
       added after it. */
    char *s = kv_ring_take(KV_DATE_LEN);
    date_text(t, s, KV_DATE_LEN);
    s[KV_DATE_LEN] = 0;
    return s;
}

char *kv_fdate_f(void) { return date_value(time(NULL)); }
char *kv_ctime_f(Int_4 t) { return date_value((time_t)t); }

/* The nine fields of struct tm: second, minute, hour, day, month (0-11), year - 1900, weekday,
 * day of the year, daylight saving flag. */
static void time_fields(const struct tm *tm, Int_4 *values) {
    /* Unlike IDATE, the year stays relative to 1900 and the month is 0-based. */
    const int v[9] = {tm->tm_sec,  tm->tm_min,  tm->tm_hour, tm->tm_mday, tm->tm_mon,
                      tm->tm_year, tm->tm_wday, tm->tm_yday, tm->tm_isdst};
    for (int k = 0; k < 9; k++) values[k] = v[k];
}

void kv_ltime(const Int_4 *t, Int_4 *values) {
    struct tm tm;
    time_t s = (time_t)*t;
    localtime_r(&s, &tm);
    time_fields(&tm, values);
}

void kv_gmtime(const Int_4 *t, Int_4 *values) {
    struct tm tm;
    time_t s = (time_t)*t;
    gmtime_r(&s, &tm);
    time_fields(&tm, values);
}

/* CALL IDATE(v): day, month, year; CALL ITIME(v): hour, minute, second; local time. */
static void present_fields(Int_4 *values, int first) {
    struct tm tm;
    time_t now = time(NULL);
    localtime_r(&now, &tm);
    const int v[6] = {tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec};
    /* first picks 0 for day, month and year, or 3 for hour, minute and second. values needs three
       elements. */
    for (int k = 0; k < 3; k++) values[k] = v[first + k];
}

void kv_idate(Int_4 *values) { present_fields(values, 0); }
void kv_itime(Int_4 *values) { present_fields(values, 3); }
