/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
/* Defined before kvrt.h is included, so anything in that header testing ANSI_C_TARGET sees it set. */
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/* d39 takes no arguments and touches no outside state; its only effect is the time its loops take. */
void d39()
{
	/* One counter per nesting level, i00 outermost to i38 innermost, each read only by its own
	   loop head. */
	long int i00, i01, i02, i03, i04, i05, i06, i07, i08, i09, i10,
	  i11, i12, i13, i14, i15, i16, i17, i18, i19, i20, i21, i22, i23,
	  i24, i25, i26, i27, i28, i29, i30, i31, i32, i33, i34, i35, i36,
	  i37, i38;

	/* Each of the 39 loops runs its counter through 1 and 2, so the empty innermost body runs 2^39
	   = 549,755,813,888 times. */
	for( i00=1; i00 <= 2; i00++ ){
		for( i01=1; i01 <= 2; i01++ ){
			for( i02=1; i02 <= 2; i02++ ){
				for( i03=1; i03 <= 2; i03++ ){
					for( i04=1; i04 <= 2; i04++ ){
						for( i05=1; i05 <= 2; i05++ ){
						/* Indentation stops deepening here, but each for still has its own closing
						   brace below, 39 in all. */
						for( i06=1; i06 <= 2; i06++ ){
						for( i07=1; i07 <= 2; i07++ ){
						for( i08=1; i08 <= 2; i08++ ){
						for( i09=1; i09 <= 2; i09++ ){
						for( i10=1; i10 <= 2; i10++ ){
						for( i11=1; i11 <= 2; i11++ ){
						for( i12=1; i12 <= 2; i12++ ){
						for( i13=1; i13 <= 2; i13++ ){
						for( i14=1; i14 <= 2; i14++ ){
						for( i15=1; i15 <= 2; i15++ ){
						for( i16=1; i16 <= 2; i16++ ){
						for( i17=1; i17 <= 2; i17++ ){
						for( i18=1; i18 <= 2; i18++ ){
						for( i19=1; i19 <= 2; i19++ ){
						for( i20=1; i20 <= 2; i20++ ){
						for( i21=1; i21 <= 2; i21++ ){
						for( i22=1; i22 <= 2; i22++ ){
						for( i23=1; i23 <= 2; i23++ ){
						for( i24=1; i24 <= 2; i24++ ){
						for( i25=1; i25 <= 2; i25++ ){
						for( i26=1; i26 <= 2; i26++ ){
						for( i27=1; i27 <= 2; i27++ ){
						for( i28=1; i28 <= 2; i28++ ){
						for( i29=1; i29 <= 2; i29++ ){
						for( i30=1; i30 <= 2; i30++ ){
						for( i31=1; i31 <= 2; i31++ ){
						for( i32=1; i32 <= 2; i32++ ){
						for( i33=1; i33 <= 2; i33++ ){
						for( i34=1; i34 <= 2; i34++ ){
						for( i35=1; i35 <= 2; i35++ ){
						for( i36=1; i36 <= 2; i36++ ){
						for( i37=1; i37 <= 2; i37++ ){
						for( i38=1; i38 <= 2; i38++ ){
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
						}
					}
				}
			}
		}
	}
	/* Reached once every loop has finished, when each counter holds 3. */
	return;
}
