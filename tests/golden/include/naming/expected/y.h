/*KORVA header: o*>y.inc*/
#ifndef Y_H
#define Y_H
/* y.h */
#ifdef __cplusplus
 extern "C" {
#endif
#define	NY	5

#ifdef __cplusplus
 }
#endif
#endif /*Y_H*/
