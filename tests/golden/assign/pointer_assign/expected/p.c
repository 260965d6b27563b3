/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-FX=9 pointer assignment: a scalar pointer takes an address, an array pointer the
 *data and the bounds of its target (braced as the body of a logical IF).
 */
void s( float *x, long *n )
{
	char ct[5][4];
	charptra cp={0};
	float *p=NULL, t, ta[10], tb[3][2], tc[4-(0)+1];
	floatptra pa={0};
	floatptra pb={0};
	floatptra at={0};
#define NELEM_PA (pa.u0-pa.l0+1)
#define PA(I_)  (*(pa.p + (I_-pa.l0)))
#define NELEM_PB (pb.u0-pb.l0+1)*(pb.u1-pb.l1+1)
#define PB(I_,J_)  (*(pb.p + (I_-pb.l0)*(pb.u1-pb.l1+1)+(J_-pb.l1)))
#define NELEM_CP (cp.u0-cp.l0+1)
#define CP(I_,J_)  (cp.p + (I_-cp.l0)*(cp.u1-cp.l1+1)+(J_-cp.l1))
#define NELEM_AT (at.u0-at.l0+1)
#define AT(I_)  (*(at.p + (I_-at.l0)))

	p = &t;
	p = &ta[2];
	pa.p = ta;
	pa.u0 = 10;  pa.l0 = 1;
	pb.p = (float(*)[2])tb;
	pb.u0 = 3;  pb.l0 = 1;
	pb.u1 = 2;  pb.l1 = 1;
	cp.p = (char*)ct;
	cp.u0 = 5;  cp.l0 = 1;
	cp.u1 = 4;  cp.l1 = 1;
	if( *n > 0 )
		{
		pa.p = tc;
		pa.u0 = 4;  pa.l0 = 0;
		}
	pa.p = at.p;
	pa.u0 = at.u0;  pa.l0 = at.l0;
	*x = *p + PA(2);
	return;
#undef	AT
#undef	NELEM_AT
#undef	CP
#undef	NELEM_CP
#undef	PB
#undef	NELEM_PB
#undef	PA
#undef	NELEM_PA
}
