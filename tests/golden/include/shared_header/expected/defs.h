/*KORVA header: defs.inc*/
#ifndef DEFS_H
#define DEFS_H
/* defs.h */
#ifdef __cplusplus
 extern "C" {
#endif
/*Leading comments of defs.inc: they open its header.*/
struct t_blk {
	float x[N];
	long k;
	}	blk;

/*A comment among its statements goes at the end of the header.*/
#ifdef __cplusplus
 }
#endif
#endif /*DEFS_H*/
