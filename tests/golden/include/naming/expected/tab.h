/*KORVA header: inc/deep/tab.inc*/
#ifndef TAB_H
#define TAB_H
/* tab.h */
#ifdef __cplusplus
 extern "C" {
#endif
#define	NT2	8

#ifdef __cplusplus
 }
#endif
#endif /*TAB_H*/
