/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*COMMON blocks as C structures: labels, blank common and '//', arrays
 *and CHARACTER members; a later routine with another size or order
 *reaches its block through a pointer to its own layout.
 */
#include <kvio.h>
struct t_blk {
	float a, b[10];
	double d;
	char _cpad[28];
	}	blk;
struct t_bc {
	float x, y, z;
	}	bc;
struct t_list {
	long l[3][2];
	}	list;
struct t_names {
	char name[3][8];
	long k;
	}	names;


main( int argc, char *argv[] )
{

	f77ini(argc,argv);
	blk.a = blk.b[1] + bc.x + bc.z + list.l[1][0];
	fchrlcpy( names.name[1], 8, "HELLO", 5 );
	names.k = 1;
	clos_units();
	exit(0);
}
void same()
{

	blk.b[0] = blk.a;
	return;
}
void bigger()
{
	struct {
		float a[20];
		}	*_blk = (void*)&blk;

	_blk->a[2] = 1.;
	return;
}
void order()
{
	struct {
		float x, z, y;
		}	*_bc = (void*)&bc;

	_bc->x = _bc->y;
	return;
}
struct t_idle {
	float q;
	}	idle;

void nouse()
{

	return;
}
