/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*The g77 intrinsics of the Bessel family, the clocks, the date and
 *the process: BESJN of a DOUBLE PRECISION X is DBESJN, ETIME takes
 *its array by address, FDATE and CTIME give 24 characters.
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	char s[30+1];
	long int it, st;
	float ta[2], t, x;
	double d;
	void subs();

	f77ini(argc,argv);
	t = jn( 2, x ) + yn( 1, x ) + kv_etime( ta ) + kv_dtime( ta );
	d = jn( 2, d ) + yn( 3, d );
	f_strncpy( s, kv_fdate_f(), 30 );
	it = kv_time();
	vcpyncat(s,30,kv_ctime_f( it ),kv_fdate_f(),NULL);
	if( kv_access( s, "rw" ) != 0 )
		it = kv_getpid() + kv_getuid();
	st = kv_rename_f( "A", s ) + kv_unlink_f( s ) + kv_chdir_f( s );
	subs( s,30 );
	clos_units();
	exit(0);
}
void subs( char *s, int s_L )
{
	long int iv[9], _l0;
	float ta[2], t;

	kv_etime_sub( ta, &t );
	kv_dtime_sub( ta, &t );
	kv_fdate( s,s_L );
	kv_ctime( ADR(_l0,0), s,s_L );
	kv_ltime( ADR(_l0,0), iv );
	kv_gmtime( ADR(_l0,0), iv );
	kv_idate( iv );
	kv_itime( &iv[3] );
	kv_hostnm( s,s_L, _NUL_ );
	kv_getcwd( s,s_L, &iv[0] );
	kv_sleep( ADR(_l0,1) );
	kv_chdir( s,s_L, _NUL_ );
	kv_rename( s,s_L, "B",1, &iv[1] );
	kv_unlink( s,s_L, _NUL_ );
	kv_abort(  );
	return;
}
