/*KORVA header: a.inc*/
#ifndef A_H
#define A_H
/* a.h */
#ifdef __cplusplus
 extern "C" {
#endif
#define	NA	2

#ifdef __cplusplus
 }
#endif
#endif /*A_H*/
