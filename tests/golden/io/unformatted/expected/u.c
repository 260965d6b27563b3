/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Unformatted transfers: sequential (record markers kept by the library; a record left
 *open by a loop is ended by an empty call), direct access through the unit buffer, and
 *the VAX u'r record form.
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	char s[8+1];
	long int n, k, _o;
	float x;

	f77ini(argc,argv);
	fprtunf( UFPw(10), "%li %f %& ", n, x, 8,s );
	fscanunf( UFPr(10), "%li %f %S ", &n, &x, 8,s );
	fprtunf( UFPw(10), "%li %+", n );
	for( k=1; k <= n; k++ ){
		fprtunf( UFPw(10), "%li %+", k );
	}
	fprtunf( UFPw(10), "" );
	fseek_rd( UFPr(11), UOS(11,5), URECL(11), UBUF(11) );
	sscanunf( UBUF(11), "%li %f ", &n, &x );
	sprtunf( UBUF(11), "%li %f ", n, x );
	fseek_wrt( UFP(11), UOS(11,n + 1), URECL(11), UBUF(11) );
	_o = sprtunf( UBUF(11), "" );
	for( k=1; k <= n; k++ ){
		_o += sprtunf( UBUF(11)+_o, "%li ", k );
	}
	fseek_wrt( UFP(11), UOS(11,n), URECL(11), UBUF(11) );
	fseek_rd( UFPr(11), UOS(11,3), URECL(11), UBUF(11) );
	sscanunf( UBUF(11), "%li ", &n );
	dwritef( 12, 2, "(i5)", "%ld \n", n );
	fseek_wrt( UFP(12), UOS(12,2), URECL(12), UBUF(12) );
	dreadf( 12, 2, "(i5)", "%ld ", &n );
	clos_units();
	exit(0);
}
