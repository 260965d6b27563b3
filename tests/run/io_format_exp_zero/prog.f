C     Ee with e = 0 writes the exponent in as many digits as it has, with its letter, for E,
C     D, G (when it chooses E), ES and EN, under a scale factor too; Ee of other widths beside it.
      PROGRAM EXPZ
      REAL X(4)
      DATA X /1.0E5, -1.0E-12, 0.0, 1.0E30/
      WRITE(*,'(1X,E12.4E0,E12.4E1,E14.4E3)') (X(I), X(I), X(I), I=1,4)
      WRITE(*,'(1X,D14.4E0)') 1.0D-100
      WRITE(*,'(1X,1PE12.4E0)') 1.0E5
      WRITE(*,'(1X,G12.4E0)') 1.0E5, 1.0, 1.0E-7
      WRITE(*,'(1X,ES12.4E0,EN12.4E0)') 1.0E5, 1.0E5
      END
