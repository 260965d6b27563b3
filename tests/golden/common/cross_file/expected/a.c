/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=f w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Blocks shared with b.f: the same layout, reordered members, another
 *size; projextd.c defines them all.
 */
#include <kvio.h>
struct t_same {
	float a, b;
	}	same;
struct t_order {
	float c, d;
	}	order;
struct t_size {
	float e[2];
	char _cpad[8];
	}	size;


main( int argc, char *argv[] )
{

	f77ini(argc,argv);
	same.a = 1.;
	order.c = 2.;
	size.e[1] = 3.;
	clos_units();
	exit(0);
}
