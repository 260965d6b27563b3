/*KORVA header: sizes.inc*/
#ifndef SIZES_H
#define SIZES_H
/* sizes.h */
#ifdef __cplusplus
 extern "C" {
#endif
#define	N	4

#ifdef __cplusplus
 }
#endif
#endif /*SIZES_H*/
