/*KORVA header: tab.inc*/
#ifndef MYTAB_H
#define MYTAB_H
/* mytab.h */
#ifdef __cplusplus
 extern "C" {
#endif
#define	NT	7

#ifdef __cplusplus
 }
#endif
#endif /*MYTAB_H*/
