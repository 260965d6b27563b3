/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=nsz*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
#include <complx.h>
struct t_blk {
	char cc[5];
	float w;
	}	blk;

void nlt( long *u )
{
/*The table of every type, the shapes and bounds, COMMON members,
 *fixed-length CHARACTER, and the transfers with their checks.
 */
	char c[8+1], ca[2][8];
	LOGICAL8 l1;
	LOGICAL32 l;
	byte y;
	short int s;
	long int k;
	dbl_long j8;
	float r[10], e[4][3][2], b[2-(-2)+1];
	double d[4][3];
	complexf z;
	complex dz;
	static NAMELIST g[] = {
	 { NULL, "k", LONG,0, 1,1 },
	 { NULL, "r", FLOAT,0, 10,1, 1,{1},{10} } };
	static NAMELIST h[] = {
	 { NULL, "s", SHORT,0, 1,1 },
	 { NULL, "y", BYT ,0, 1,1 },
	 { NULL, "j8", DBLLONG,0, 1,1 },
	 { NULL, "l1", LOG1,0, 1,1 },
	 { NULL, "l", LOG4,0, 1,1 },
	 { NULL, "d", DBL,0, 4,3, 2,{1,1},{3,4} },
	 { NULL, "e", FLOAT,0, 24,1, 3,{1,1,1},{2,3,4} }, /* e[4][3][2] */
	 { NULL, "b", FLOAT,0, 5,1, 1,{-2},{2} } };
	static NAMELIST p[] = {
	 { NULL, "z", CMPLX,0, 1,1 },
	 { NULL, "dz", DCMPLX,0, 1,1 },
	 { NULL, "c", CSTR,8, 1,1 },
	 { NULL, "ca", CHAR,8, 2,1, 1,{1},{2} },
	 { NULL, "cc", CHAR,5, 1,1 },
	 { NULL, "w", FLOAT,0, 1,1 } };
	/*Initialize Namelist Objects: nlgrp[i].obj = &object;*/
	g[0].obj = &k;
	g[1].obj = r;
	h[0].obj = &s;
	h[1].obj = &y;
	h[2].obj = &j8;
	h[3].obj = &l1;
	h[4].obj = &l;
	h[5].obj = d;
	h[6].obj = e;
	h[7].obj = b;
	p[0].obj = &z;
	p[1].obj = &dz;
	p[2].obj = c;
	p[3].obj = ca;
	p[4].obj = blk.cc;
	p[5].obj = &blk.w;
	/*finished initializing Namelist Objects*/

	wrtnamelist( *u, "g", g, sizeof(g)/sizeof(NAMELIST) );
	IOCATCH();
	readnamelist( *u, "h", h, sizeof(h)/sizeof(NAMELIST) );
	k = UERR(*u);
	if( UERR(*u) > 0 || (UFP(*u) && ferror(UFP(*u))) )	goto L_20;
	if( UFP(*u) && feof(UFP(*u)) )	goto L_10;
	if( k == 0 )
		{
		wrtnamelist( *u, "p", p, sizeof(p)/sizeof(NAMELIST) );
		}
L_10:
	wrtnamelist( STDOUT_UNIT, "h", h, sizeof(h)/sizeof(NAMELIST) );
L_20:
	readnamelist( STDIN_UNIT, "p", p, sizeof(p)/sizeof(NAMELIST) );
	return;
}
