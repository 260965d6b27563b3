/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s fxv=r*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
struct s {
	float x, y;
	short int tag;
	char a[10][4];
	byte _fill0[3];
	LOGICAL8 _fill1;
	};
	static struct s s_i = {0.,0.,7,{0},{0},0};
struct v {
	struct s first;
	union {
		long int i4;
		struct {
			short int lo, hi;
			} _m1;
		} alt;
	struct s last;
	struct {
		LOGICAL32 f;
		} inner[2];
	};
	static struct v v_i = {{0.,0.,7,{0},{0},0},{0},{0.,0.,7,{0},{0},
	  0},{{0},{0}}};
void decls( void *vp_d )
{
/*Unions named by a %% comment, one-member maps, %FILL, unnamed
 *nested structures, record arrays with initial values, and a
 *record dummy reached through its pointer.
 */
	struct s r=s_i, arr[10], grid[3][2];
	struct v local=v_i;
	struct v *d = vp_d;
	{ long _i;
	for( _i=0L; _i < sizeof(arr)/sizeof(struct s); _i++ )
		arr[_i] = s_i;
	for( _i=0L; _i < sizeof(grid)/sizeof(struct s); _i++ )
		((struct s*)grid)[_i] = s_i;
	}

	d->alt._m1.lo = 1;
	d->alt.i4 = d->alt._m1.hi + d->first.tag;
	local = *d;
	local.inner[1].f = TRUE;
	fchrlcpy( r.a[2], 4, "xy", 2 );
	arr[1] = r;
	grid[1][0].x = r.x;
	return;
}
void later()
{
/*Same structure name, other members: its own layout in here.*/
	struct s {
		double z;
		};
	struct s r;

	r.z = 1.0e0;
	return;
}
