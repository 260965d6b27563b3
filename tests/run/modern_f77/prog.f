! inventory_report: a small lower-case Fortran 77 program in the style
! that later code bases use: implicit none everywhere, end do, do while,
! long names with underscores, character(len=*) dummies, include-free
! parameters, and a timestamp routine built on date_and_time.
      program inventory_report
      implicit none
      integer max_items
      parameter (max_items = 12)
      character(len=16) item_names(max_items)
      integer item_counts(max_items), num_items, i
      real unit_prices(max_items), total_value
      character(len=40) report_line
      character(len=8) run_date
      character(len=10) run_time
      logical date_is_valid
      real compute_total
      integer count_below_threshold, last_nonblank
      external compute_total, count_below_threshold, last_nonblank

      call load_inventory(item_names, item_counts, unit_prices,
     &                    num_items, max_items)
      call sort_by_name(item_names, item_counts, unit_prices, num_items)
      call print_heading('Inventory report', '=')
      do i = 1, num_items
         call format_item_line(item_names(i), item_counts(i),
     &                         unit_prices(i), report_line)
         write (*, '(a)') report_line(1:last_nonblank(report_line))
      end do
      total_value = compute_total(item_counts, unit_prices, num_items)
      write (*, '(a, f12.2)') ' total value:', total_value
      write (*, '(a, i3)') ' items below 10 in stock:',
     &   count_below_threshold(item_counts, num_items, 10)
      call print_heading('end of list', '-')

      call get_timestamp(run_date, run_time, date_is_valid)
      write (*, '(a, l1)') ' timestamp has the right form: ',
     &   date_is_valid
      i = 0
      do while (i .lt. num_items)
         i = i + 1
         if (index(item_names(i), 'bolt') .gt. 0) then
            write (*, '(2a)') ' first bolt item: ',
     &         item_names(i)(1:last_nonblank(item_names(i)))
            goto 100
         end if
      end do
  100 continue
      call upper_case_copy('Mixed Case Text, 42!', report_line)
      write (*, '(a)') ' '//report_line(1:last_nonblank(report_line))
      end

      subroutine load_inventory(names, counts, prices, n, max_n)
      implicit none
      integer max_n, n
      character(len=*) names(max_n)
      integer counts(max_n)
      real prices(max_n)
      integer k
      character(len=16) init_names(8)
      integer init_counts(8)
      real init_prices(8)
      data init_names /'hex_bolt_m8', 'washer_m8', 'wing_nut',
     &   'carriage_bolt', 'spring', 'hinge_small', 'anchor', 'bracket'/
      data init_counts /120, 5, 48, 7, 300, 9, 16, 2/
      data init_prices /0.12, 0.03, 0.25, 0.40, 0.05, 1.75, 0.90,
     &   3.10/
      n = min(8, max_n)
      do k = 1, n
         names(k) = init_names(k)
         counts(k) = init_counts(k)
         prices(k) = init_prices(k)
      end do
      end

      subroutine sort_by_name(names, counts, prices, n)
!     insertion sort on the names, carrying the other columns along
      implicit none
      integer n
      character(len=*) names(n)
      integer counts(n)
      real prices(n)
      character(len=16) key_name
      integer key_count, j, k
      real key_price
      do k = 2, n
         key_name = names(k)
         key_count = counts(k)
         key_price = prices(k)
         j = k - 1
         do while (j .ge. 1)
            if (llt(names(j), key_name)) goto 10
            names(j + 1) = names(j)
            counts(j + 1) = counts(j)
            prices(j + 1) = prices(j)
            j = j - 1
         end do
   10    names(j + 1) = key_name
         counts(j + 1) = key_count
         prices(j + 1) = key_price
      end do
      end

      subroutine print_heading(title, rule_char)
      implicit none
      character(len=*) title
      character(len=1) rule_char
      character(len=40) rule_line
      integer k, title_length
      title_length = len(title)
      do k = 1, len(rule_line)
         rule_line(k:k) = rule_char
      end do
      write (*, '(1x, a)') rule_line(1:title_length + 4)
      write (*, '(1x, 2a, a, 2a)') rule_char, ' ', title, ' ', rule_char
      write (*, '(1x, a)') rule_line(1:title_length + 4)
      end

      subroutine format_item_line(name, count, price, line)
      implicit none
      character(len=*) name, line
      integer count
      real price
      character(len=3) flag
      if (count .lt. 10) then
         flag = '(!)'
      else
         flag = '   '
      end if
      write (line, '(a16, i5, f8.2, 1x, a3)') name, count, price, flag
      end

      real function compute_total(counts, prices, n)
      implicit none
      integer n, counts(n), k
      real prices(n)
      compute_total = 0.0
      do k = 1, n
         compute_total = compute_total + real(counts(k)) * prices(k)
      end do
      end

      integer function count_below_threshold(counts, n, threshold)
      implicit none
      integer n, counts(n), threshold, k
      count_below_threshold = 0
      do k = 1, n
         if (counts(k) .lt. threshold) then
            count_below_threshold = count_below_threshold + 1
         end if
      end do
      end

      integer function last_nonblank(text)
!     the length of text without its trailing blanks (at least 1)
      implicit none
      character(len=*) text
      integer k
      do k = len(text), 1, -1
         if (text(k:k) .ne. ' ') then
            last_nonblank = k
            return
         end if
      end do
      last_nonblank = 1
      end

      subroutine upper_case_copy(source_text, target_text)
      implicit none
      character(len=*) source_text, target_text
      integer k, code
      target_text = source_text
      do k = 1, len(source_text)
         code = ichar(source_text(k:k))
         if (code .ge. ichar('a') .and. code .le. ichar('z')) then
            target_text(k:k) = char(code - 32)
         end if
      end do
      end

      subroutine get_timestamp(date_text, time_text, is_valid)
!     date as yyyymmdd and time as hhmmss.sss; is_valid tells whether
!     both have that form (the values themselves change from run to run)
      implicit none
      character(len=*) date_text, time_text
      logical is_valid
      integer values(8), k, year_value
      character(len=5) zone_text
      call date_and_time(date_text, time_text, zone_text, values)
      is_valid = len(date_text) .eq. 8 .and. time_text(7:7) .eq. '.'
      do k = 1, 8
         if (lge(date_text(k:k), '0') .and. lle(date_text(k:k), '9'))
     &      cycle
         is_valid = .false.
      end do
      read (date_text(1:4), '(i4)') year_value
      is_valid = is_valid .and. year_value .eq. values(1)
     &   .and. year_value .ge. 2020
      end
