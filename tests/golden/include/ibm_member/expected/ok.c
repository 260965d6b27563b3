/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: for=ibmvs fx=m*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#define IBM_VSF77
#include <kvrt.h>
/*IBM VS: the member name in parentheses names the file (its tokens
 *joined); without the closing parenthesis the statement is an error.
 */
#include "defs.h"
void s()
{
	long int k;

	k = NM;
	return;
}
