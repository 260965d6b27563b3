/* runtime/clock_intrinsics.c - the clocks and the date: DATE_AND_TIME, CPU_TIME, SYSTEM_CLOCK,
 * SECOND and TIME. */
#include "kvrt.h"

#include <stdio.h>
#include <time.h>

void kv_date_and_time(char *date, int date_l, char *time_, int time_l, char *zone, int zone_l,
                      Int_4 *values) {
    struct timespec now;
    struct tm t;
    clock_gettime(CLOCK_REALTIME, &now);
    localtime_r(&now.tv_sec, &t);
    int ms = (int)(now.tv_nsec / 1000000);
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
double kv_second(void) { return (float)process_seconds(); }

void kv_system_clock(Int_4 *count, Int_4 *rate, Int_4 *max) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    long long ms = (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
    if (count) *count = (Int_4)(ms % 2147483648LL);
    if (rate) *rate = 1000;
    if (max) *max = 2147483647;
}

Int_4 kv_time(void) { return (Int_4)time(NULL); }
