/*KORVA header: odd-name.v2.inc*/
#ifndef ODD_NAME_V2_H
#define ODD_NAME_V2_H
/* odd-name.v2.h */
#ifdef __cplusplus
 extern "C" {
#endif
#define	NO	6

#ifdef __cplusplus
 }
#endif
#endif /*ODD_NAME_V2_H*/
